-- Settings table of Corvane ("ttc.ini"). Start-up reads the 14 rows in stored order, so they are
-- inserted in ID_param order; every value is stored as text.
CREATE TABLE tab_ini (
    ID_param INTEGER,
    param TEXT
);

INSERT INTO tab_ini (ID_param, param) VALUES (1, '800');          -- price of one column, lire
INSERT INTO tab_ini (ID_param, param) VALUES (2, 'Squadre.mdb');  -- default teams archive
INSERT INTO tab_ini (ID_param, param) VALUES (3, '1');            -- row 2 names the default archive
INSERT INTO tab_ini (ID_param, param) VALUES (4, '1990');         -- first season of the archive computations
INSERT INTO tab_ini (ID_param, param) VALUES (5, '2160');         -- bet slips: X of the first mark, twips
INSERT INTO tab_ini (ID_param, param) VALUES (6, '1585');         -- bet slips: Y of the first mark, twips
INSERT INTO tab_ini (ID_param, param) VALUES (7, '247');          -- bet slips: distance between marks
INSERT INTO tab_ini (ID_param, param) VALUES (8, '800');          -- bet slips: distance between columns of marks
INSERT INTO tab_ini (ID_param, param) VALUES (9, '1');            -- bet slips: print contest number and date
INSERT INTO tab_ini (ID_param, param) VALUES (10, '1');           -- show the winning-columns archive warning
INSERT INTO tab_ini (ID_param, param) VALUES (11, '1');           -- show the teams archive warning
INSERT INTO tab_ini (ID_param, param) VALUES (12, '1');           -- bet slips: marker picture 1
INSERT INTO tab_ini (ID_param, param) VALUES (13, '1936.27');     -- lire to euro, "." on every machine
INSERT INTO tab_ini (ID_param, param) VALUES (14, ' ');           -- column text file header: a blank, none
