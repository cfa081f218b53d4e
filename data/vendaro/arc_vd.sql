-- Winning-columns archive of Vendaro ("arc_vd.mdb"), example data: invented results of 20 contests
-- in each of two seasons, with invented prizes in lire.
-- Keep the archive up to date through the winning-columns archive window.

-- data: the date of the contest, written yyyy-mm-dd.
-- colonna: the 12 results, character i for position i (position 2k-1 the home goals, 2k the
-- away goals of match k): "0", "1", "2" or "M" (three goals or more), "-" for a match not played.
-- quota6, quota5, quota4: the prize of one column with six, five, four matches right; empty
-- when none was paid.
CREATE TABLE col (
    data TEXT,
    conc INTEGER,
    colonna TEXT,
    quota6 NUMERIC,
    quota5 NUMERIC,
    quota4 NUMERIC
);

-- Staging table of the archive listing, emptied and refilled before each printout.
CREATE TABLE tabprn (
    data TEXT,
    concorso INTEGER,
    colonna TEXT,
    [quota 6] NUMERIC,
    [quota 5] NUMERIC,
    [quota 4] NUMERIC
);


-- Season 1999-2000.
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-09-05', 1, 'MMM012201200', 461416000, 914000, 28000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-09-12', 2, '0112110012M1', 376437000, 1059000, 81000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-09-19', 3, '110021000001', NULL, 5980000, 51000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-09-26', 4, '1M102001M002', 283057000, 406000, 53000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-10-03', 5, '10M212M10212', 892443000, 1583000, 36000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-10-10', 6, '1M0M0M211002', 93531000, 1884000, 70000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-10-17', 7, '000010212M11', 583774000, 745000, 36000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-10-24', 8, '0121002M0011', 698087000, 5725000, 53000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-10-31', 9, '2000021M0002', 802539000, 1406000, 54000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-11-07', 10, '011010010001', 168568000, 3492000, 32000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-11-14', 11, '201100021101', 251373000, 5402000, 53000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-11-21', 12, '02M001011M11', 897923000, 4088000, 27000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-11-28', 13, '02100MM20M22', 388731000, 427000, 37000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-12-05', 14, '1120000M021M', NULL, 5225000, 25000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-12-12', 15, '211102021211', 300003000, 4059000, 26000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-12-19', 16, '2110M0111102', 93356000, 1405000, 26000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('1999-12-26', 17, 'M10M011201MM', 46143000, 5881000, 61000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-01-02', 18, '12000121111M', 588861000, 2680000, 79000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-01-09', 19, '22M12MM02111', 796128000, 4110000, 45000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-01-16', 20, '10112202MMMM', 743551000, 1309000, 49000);

-- Season 2000-2001.
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-09-03', 1, '202011021M11', 685183000, 1418000, 31000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-09-10', 2, '10220M0111M2', 365087000, 1496000, 48000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-09-17', 3, '100101010111', NULL, 4465000, 27000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-09-24', 4, '20M1121011MM', 570495000, 1555000, 37000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-10-01', 5, '001001110MM1', 691547000, 1238000, 42000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-10-08', 6, 'M0M101111012', 290766000, 1805000, 86000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-10-15', 7, '2110011012M0', 562067000, 1762000, 79000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-10-22', 8, '2001120202M1', 495417000, 655000, 37000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-10-29', 9, '001M22M21011', 278120000, 1070000, 85000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-11-05', 10, 'M2211112M020', 502090000, 4454000, 18000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-11-12', 11, '101M11121220', 732886000, 3278000, 16000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-11-19', 12, '02MM00--0M11', 894043000, 307000, 42000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-11-26', 13, '122101M1M2M2', 343336000, 1158000, 72000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-12-03', 14, '00220M010200', NULL, 2147000, 52000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-12-10', 15, '000011221212', 389659000, 5211000, 84000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-12-17', 16, '010002121000', 601841000, 3156000, 31000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-12-24', 17, '0M1002110000', 67972000, 5357000, 34000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2000-12-31', 18, '2M111M01M010', 366804000, 2637000, 75000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2001-01-07', 19, '110000021111', 679938000, 2600000, 25000);
INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES ('2001-01-14', 20, '21M001M01M0M', 739538000, 5107000, 23000);
