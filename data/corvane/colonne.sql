-- Winning-columns archive of Corvane ("colonne.mdb"), example data: invented winning columns of
-- 20 contests in each of two seasons, with invented prizes in lire.
-- Keep the archive up to date through the winning-columns archive window.

-- data: the season; its first four characters are the season's starting year.
-- colonna: the 13 results, character i for match i: "1", "X" or "2" ("-" for a void match).
CREATE TABLE col (
    data TEXT,
    conc INTEGER,
    colonna TEXT,
    quota13 NUMERIC,
    quota12 NUMERIC
);

-- Staging table of the archive listing, emptied and refilled before each printout.
CREATE TABLE tabprn (
    stagione TEXT,
    concorso INTEGER,
    colonna TEXT,
    [quota 13] NUMERIC,
    [quota 12] NUMERIC
);

-- Season 1999-2000.
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 1, '211XX1XX11XXX', 520104000, 6614000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 2, '1X11112X2121X', 936695000, 12017000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 3, '2122XX1X11XXX', 1034307000, 11582000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 4, 'XX21X11X11111', 774955000, 9069000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 5, '2XXX1111X1112', 358256000, 5026000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 6, '11211X121XXX1', 459301000, 5675000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 7, 'X12XX1212XX1X', 1485145000, 16981000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 8, '1XX1211X1221X', 704749000, 12781000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 9, '21X222112X2X1', 1217181000, 16326000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 10, '2X212XX2XXX1X', 1448729000, 21705000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 11, 'X22111XX1X221', 693756000, 10581000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 12, 'XX11221122XX1', 504748000, 7288000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 13, '21222X2XXXX11', 615171000, 8195000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 14, 'X12111112X11X', 325502000, 4614000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 15, 'X1XX211112211', 726493000, 9731000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 16, '1X111112111X2', 271323000, 4558000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 17, '1XX12X121X1XX', 843621000, 11833000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 18, 'X11121X1X1X12', 531516000, 7866000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 19, '211XXXX112112', 807696000, 14581000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('1999-2000', 20, 'XX1X22211111X', 421233000, 5942000);

-- Season 2000-2001.
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 1, 'X12X22X2222XX', 2009532000, 25968000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 2, 'X2X1X111X121X', 922359000, 15501000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 3, '22XXXX1X2111X', 572924000, 8456000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 4, '121X1X1X111X2', 717127000, 8117000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 5, 'X121X112211X2', 1230682000, 15349000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 6, 'X221X1X2XX1X1', 1190315000, 19680000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 7, 'XX11211X1X221', 683671000, 8356000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 8, 'X122221X1111X', 1424835000, 18606000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 9, '1XXXXXX11X11X', 439941000, 5158000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 10, 'X11XX1X1X12X1', 805276000, 12392000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 11, '22X21221112XX', 553396000, 6363000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 12, '1X11X21X21122', 442111000, 5319000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 13, '1X2X1X1111XXX', 593138000, 8840000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 14, '2X1X111212112', 962046000, 16378000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 15, '1211X12X11121', 700269000, 10256000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 16, '2X12XX11X21XX', 658297000, 9897000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 17, '1X2X21XX12111', 980799000, 15991000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 18, '22XX12212111X', 1090559000, 17531000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 19, '221XXX1111XXX', 788140000, 13220000);
INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES ('2000-2001', 20, '2XX1XX1X11X2X', NULL, NULL);
