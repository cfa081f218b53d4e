-- Settings table of Vendaro ("vds.ini"), a database without a password. Every value is stored as
-- text, one row per ID_param; the rows are stored in ID_param order.
CREATE TABLE tab_ini (
    ID_param INTEGER,
    param TEXT
);

INSERT INTO tab_ini (ID_param, param) VALUES (1, '1000');         -- price of one column, lire
INSERT INTO tab_ini (ID_param, param) VALUES (2, 'Squadre.mdb');  -- teams database in use
INSERT INTO tab_ini (ID_param, param) VALUES (3, '1');            -- row 2 names the default database
INSERT INTO tab_ini (ID_param, param) VALUES (4, '1999');         -- first season of the archive computations
INSERT INTO tab_ini (ID_param, param) VALUES (5, '2160');         -- bet slips: X of the first "0" mark, twips
INSERT INTO tab_ini (ID_param, param) VALUES (6, '1585');         -- bet slips: Y of the first "0" mark, twips
INSERT INTO tab_ini (ID_param, param) VALUES (7, '247');          -- bet slips: distance between signs
INSERT INTO tab_ini (ID_param, param) VALUES (8, '1050');         -- bet slips: horizontal distance of the "0" signs
INSERT INTO tab_ini (ID_param, param) VALUES (9, '1');            -- bet slips: print contest number and date
INSERT INTO tab_ini (ID_param, param) VALUES (10, '1');           -- carried, used nowhere
INSERT INTO tab_ini (ID_param, param) VALUES (11, '1');           -- carried, used nowhere
INSERT INTO tab_ini (ID_param, param) VALUES (12, '1');           -- bet-slip display: marker picture 1
INSERT INTO tab_ini (ID_param, param) VALUES (13, '1936.27');     -- lire to euro, "." on every machine
INSERT INTO tab_ini (ID_param, param) VALUES (14, '1');           -- workbook export: one sign per cell
INSERT INTO tab_ini (ID_param, param) VALUES (15, 'True');        -- workbook export: signs by rows
INSERT INTO tab_ini (ID_param, param) VALUES (16, '0');           -- workbook export: spreadsheet not shown
