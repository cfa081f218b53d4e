-- Settings table of Pallisk ("sen8.ini"), keyed with the settings password. Every value is stored
-- as text, one row per ID_param, in ID_param order. Numbers are written with a blank in the place
-- of the sign; colours are Windows colour values as signed 32-bit numbers (&H00BBGGRR, or
-- &H800000nn for the system colour nn).
CREATE TABLE tab_ini (
    ID_param INTEGER,
    param TEXT
);

INSERT INTO tab_ini (ID_param, param) VALUES (1, ' 800');          -- price of one sestina, lire
INSERT INTO tab_ini (ID_param, param) VALUES (2, '');              -- reserved: a file name
INSERT INTO tab_ini (ID_param, param) VALUES (3, ' 0');            -- reserved: "Usa come default"
INSERT INTO tab_ini (ID_param, param) VALUES (4, ' 1998');         -- first year of the working draw table
INSERT INTO tab_ini (ID_param, param) VALUES (5, ' 200');          -- bet slips: origin X, twips
INSERT INTO tab_ini (ID_param, param) VALUES (6, ' 1000');         -- bet slips: origin Y, twips
INSERT INTO tab_ini (ID_param, param) VALUES (7, ' 280');          -- bet slips: horizontal distance of the marks
INSERT INTO tab_ini (ID_param, param) VALUES (8, ' 170');          -- bet slips: vertical distance of the marks
INSERT INTO tab_ini (ID_param, param) VALUES (9, ' 0');            -- reserved: "Stampa concorso e data"
INSERT INTO tab_ini (ID_param, param) VALUES (10, ' 12582912');    -- board side menu: upper colour &HC00000
INSERT INTO tab_ini (ID_param, param) VALUES (11, ' 4210752');     -- board side menu: lower colour &H404040
INSERT INTO tab_ini (ID_param, param) VALUES (12, ' 12632256');    -- board side menu: text colour &HC0C0C0
INSERT INTO tab_ini (ID_param, param) VALUES (13, '-2147483644');  -- development side menu: upper, the menu bar's colour
INSERT INTO tab_ini (ID_param, param) VALUES (14, '-2147483646');  -- development side menu: lower, the active title bar's colour
INSERT INTO tab_ini (ID_param, param) VALUES (15, ' 12632256');    -- development side menu: text colour &HC0C0C0
