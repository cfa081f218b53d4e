-- Draw archive of Pallisk ("estraz.mdb"), example data: 40 invented draws of six numbers of 1 to 90
-- and a jolly, from December 1997. They are not real results: keep the archive up to date through
-- the archive window.

-- tblTutto: every draw. id_estrazione is the draw's number, Data its date written yyyy-mm-dd,
-- numero1 to numero6 the six numbers in ascending order, jolly the seventh number drawn.
CREATE TABLE tblTutto (
    id_estrazione INTEGER,
    Data TEXT,
    numero1 INTEGER,
    numero2 INTEGER,
    numero3 INTEGER,
    numero4 INTEGER,
    numero5 INTEGER,
    numero6 INTEGER,
    jolly INTEGER
);

-- tblSenal8: the working table, the draws from 1 January of the settings' first year (1998) on;
-- the program rebuilds it from tblTutto whenever the archive or that year changes.
CREATE TABLE tblSenal8 (
    id_estrazione INTEGER,
    Data TEXT,
    numero1 INTEGER,
    numero2 INTEGER,
    numero3 INTEGER,
    numero4 INTEGER,
    numero5 INTEGER,
    numero6 INTEGER,
    jolly INTEGER
);

INSERT INTO tblTutto VALUES (1, '1997-12-03', 5, 9, 24, 52, 59, 79, 15);
INSERT INTO tblTutto VALUES (2, '1997-12-06', 4, 36, 52, 67, 71, 84, 39);
INSERT INTO tblTutto VALUES (3, '1997-12-13', 5, 19, 25, 28, 30, 71, 7);
INSERT INTO tblTutto VALUES (4, '1997-12-16', 9, 33, 46, 66, 70, 75, 85);
INSERT INTO tblTutto VALUES (5, '1997-12-23', 7, 18, 57, 60, 63, 90, 88);
INSERT INTO tblTutto VALUES (6, '1997-12-26', 6, 20, 49, 61, 74, 82, 38);
INSERT INTO tblTutto VALUES (7, '1998-01-02', 16, 18, 43, 55, 59, 87, 83);
INSERT INTO tblTutto VALUES (8, '1998-01-05', 7, 8, 18, 27, 33, 50, 24);
INSERT INTO tblTutto VALUES (9, '1998-01-12', 4, 8, 11, 46, 53, 79, 73);
INSERT INTO tblTutto VALUES (10, '1998-01-15', 13, 25, 34, 38, 46, 53, 26);
INSERT INTO tblTutto VALUES (11, '1998-01-22', 3, 15, 23, 31, 66, 78, 73);
INSERT INTO tblTutto VALUES (12, '1998-01-25', 1, 34, 67, 77, 80, 84, 28);
INSERT INTO tblTutto VALUES (13, '1998-02-01', 19, 38, 55, 56, 84, 90, 7);
INSERT INTO tblTutto VALUES (14, '1998-02-04', 4, 12, 32, 37, 73, 74, 54);
INSERT INTO tblTutto VALUES (15, '1998-02-11', 3, 8, 25, 45, 51, 76, 22);
INSERT INTO tblTutto VALUES (16, '1998-02-14', 28, 39, 53, 55, 83, 86, 46);
INSERT INTO tblTutto VALUES (17, '1998-02-21', 4, 19, 38, 56, 69, 90, 35);
INSERT INTO tblTutto VALUES (18, '1998-02-24', 32, 45, 55, 61, 63, 85, 17);
INSERT INTO tblTutto VALUES (19, '1998-03-03', 12, 28, 55, 57, 58, 74, 52);
INSERT INTO tblTutto VALUES (20, '1998-03-06', 21, 29, 38, 41, 54, 90, 70);
INSERT INTO tblTutto VALUES (21, '1998-03-13', 14, 20, 37, 44, 75, 88, 84);
INSERT INTO tblTutto VALUES (22, '1998-03-16', 4, 44, 55, 63, 67, 70, 64);
INSERT INTO tblTutto VALUES (23, '1998-03-23', 21, 29, 43, 47, 63, 72, 31);
INSERT INTO tblTutto VALUES (24, '1998-03-26', 11, 19, 34, 45, 62, 83, 48);
INSERT INTO tblTutto VALUES (25, '1998-04-02', 17, 27, 44, 63, 65, 72, 86);
INSERT INTO tblTutto VALUES (26, '1998-04-05', 34, 49, 57, 76, 83, 88, 2);
INSERT INTO tblTutto VALUES (27, '1998-04-12', 12, 13, 21, 36, 76, 78, 11);
INSERT INTO tblTutto VALUES (28, '1998-04-15', 2, 5, 10, 21, 44, 51, 6);
INSERT INTO tblTutto VALUES (29, '1998-04-22', 3, 10, 58, 66, 80, 90, 31);
INSERT INTO tblTutto VALUES (30, '1998-04-25', 14, 16, 17, 18, 49, 85, 87);
INSERT INTO tblTutto VALUES (31, '1998-05-02', 1, 20, 38, 41, 58, 70, 6);
INSERT INTO tblTutto VALUES (32, '1998-05-05', 21, 44, 47, 62, 67, 70, 10);
INSERT INTO tblTutto VALUES (33, '1998-05-12', 1, 42, 55, 81, 83, 86, 63);
INSERT INTO tblTutto VALUES (34, '1998-05-15', 23, 27, 33, 39, 66, 88, 57);
INSERT INTO tblTutto VALUES (35, '1998-05-22', 4, 23, 53, 55, 60, 76, 71);
INSERT INTO tblTutto VALUES (36, '1998-05-25', 21, 30, 34, 39, 50, 66, 7);
INSERT INTO tblTutto VALUES (37, '1998-06-01', 16, 48, 58, 60, 89, 90, 53);
INSERT INTO tblTutto VALUES (38, '1998-06-04', 16, 48, 65, 67, 82, 90, 6);
INSERT INTO tblTutto VALUES (39, '1998-06-11', 14, 19, 71, 84, 86, 87, 79);
INSERT INTO tblTutto VALUES (40, '1998-06-14', 3, 11, 24, 49, 55, 90, 75);

INSERT INTO tblSenal8 VALUES (7, '1998-01-02', 16, 18, 43, 55, 59, 87, 83);
INSERT INTO tblSenal8 VALUES (8, '1998-01-05', 7, 8, 18, 27, 33, 50, 24);
INSERT INTO tblSenal8 VALUES (9, '1998-01-12', 4, 8, 11, 46, 53, 79, 73);
INSERT INTO tblSenal8 VALUES (10, '1998-01-15', 13, 25, 34, 38, 46, 53, 26);
INSERT INTO tblSenal8 VALUES (11, '1998-01-22', 3, 15, 23, 31, 66, 78, 73);
INSERT INTO tblSenal8 VALUES (12, '1998-01-25', 1, 34, 67, 77, 80, 84, 28);
INSERT INTO tblSenal8 VALUES (13, '1998-02-01', 19, 38, 55, 56, 84, 90, 7);
INSERT INTO tblSenal8 VALUES (14, '1998-02-04', 4, 12, 32, 37, 73, 74, 54);
INSERT INTO tblSenal8 VALUES (15, '1998-02-11', 3, 8, 25, 45, 51, 76, 22);
INSERT INTO tblSenal8 VALUES (16, '1998-02-14', 28, 39, 53, 55, 83, 86, 46);
INSERT INTO tblSenal8 VALUES (17, '1998-02-21', 4, 19, 38, 56, 69, 90, 35);
INSERT INTO tblSenal8 VALUES (18, '1998-02-24', 32, 45, 55, 61, 63, 85, 17);
INSERT INTO tblSenal8 VALUES (19, '1998-03-03', 12, 28, 55, 57, 58, 74, 52);
INSERT INTO tblSenal8 VALUES (20, '1998-03-06', 21, 29, 38, 41, 54, 90, 70);
INSERT INTO tblSenal8 VALUES (21, '1998-03-13', 14, 20, 37, 44, 75, 88, 84);
INSERT INTO tblSenal8 VALUES (22, '1998-03-16', 4, 44, 55, 63, 67, 70, 64);
INSERT INTO tblSenal8 VALUES (23, '1998-03-23', 21, 29, 43, 47, 63, 72, 31);
INSERT INTO tblSenal8 VALUES (24, '1998-03-26', 11, 19, 34, 45, 62, 83, 48);
INSERT INTO tblSenal8 VALUES (25, '1998-04-02', 17, 27, 44, 63, 65, 72, 86);
INSERT INTO tblSenal8 VALUES (26, '1998-04-05', 34, 49, 57, 76, 83, 88, 2);
INSERT INTO tblSenal8 VALUES (27, '1998-04-12', 12, 13, 21, 36, 76, 78, 11);
INSERT INTO tblSenal8 VALUES (28, '1998-04-15', 2, 5, 10, 21, 44, 51, 6);
INSERT INTO tblSenal8 VALUES (29, '1998-04-22', 3, 10, 58, 66, 80, 90, 31);
INSERT INTO tblSenal8 VALUES (30, '1998-04-25', 14, 16, 17, 18, 49, 85, 87);
INSERT INTO tblSenal8 VALUES (31, '1998-05-02', 1, 20, 38, 41, 58, 70, 6);
INSERT INTO tblSenal8 VALUES (32, '1998-05-05', 21, 44, 47, 62, 67, 70, 10);
INSERT INTO tblSenal8 VALUES (33, '1998-05-12', 1, 42, 55, 81, 83, 86, 63);
INSERT INTO tblSenal8 VALUES (34, '1998-05-15', 23, 27, 33, 39, 66, 88, 57);
INSERT INTO tblSenal8 VALUES (35, '1998-05-22', 4, 23, 53, 55, 60, 76, 71);
INSERT INTO tblSenal8 VALUES (36, '1998-05-25', 21, 30, 34, 39, 50, 66, 7);
INSERT INTO tblSenal8 VALUES (37, '1998-06-01', 16, 48, 58, 60, 89, 90, 53);
INSERT INTO tblSenal8 VALUES (38, '1998-06-04', 16, 48, 65, 67, 82, 90, 6);
INSERT INTO tblSenal8 VALUES (39, '1998-06-11', 14, 19, 71, 84, 86, 87, 79);
INSERT INTO tblSenal8 VALUES (40, '1998-06-14', 3, 11, 24, 49, 55, 90, 75);

-- The statistics of the archive views, over the working table tblSenal8. The frequency and delay
-- views give the number in their first column (a double click marks it on the board).
-- n90: the numbers 1 to 90.
CREATE VIEW n90 AS
WITH RECURSIVE n(Numero) AS (SELECT 1 UNION ALL SELECT Numero + 1 FROM n WHERE Numero < 90)
SELECT Numero FROM n;

-- How many draws hold each number, the most frequent first.
CREATE VIEW qryFrequenze AS
SELECT n90.Numero AS Numero,
       (SELECT COUNT(*) FROM tblSenal8 s
         WHERE n90.Numero IN (s.numero1, s.numero2, s.numero3, s.numero4, s.numero5, s.numero6))
           AS Frequenza
FROM n90 ORDER BY Frequenza DESC, Numero;

-- How many draws have passed since each number was last drawn (all of them for a number never
-- drawn), with the date of its last draw; the longest delay first.
CREATE VIEW qryRitardi AS
SELECT Numero,
       (SELECT COUNT(*) FROM tblSenal8 t WHERE t.id_estrazione > IFNULL(Ultimo, 0)) AS Ritardo,
       (SELECT Data FROM tblSenal8 t WHERE t.id_estrazione = Ultimo) AS [Ultima estrazione]
FROM (SELECT n90.Numero AS Numero,
             (SELECT MAX(s.id_estrazione) FROM tblSenal8 s
               WHERE n90.Numero IN (s.numero1, s.numero2, s.numero3, s.numero4, s.numero5, s.numero6))
                 AS Ultimo
      FROM n90)
ORDER BY Ritardo DESC, Numero;

-- The five differences between neighbours of each draw (its numbers are stored ascending).
CREATE VIEW qryDifferenze AS
SELECT numero2 - numero1 AS d1, numero3 - numero2 AS d2, numero4 - numero3 AS d3,
       numero5 - numero4 AS d4, numero6 - numero5 AS d5
FROM tblSenal8;

-- Draws by their count of consecutive pairs (neighbours differing by 1).
CREATE VIEW qryConsecutivita AS
SELECT (d1 = 1) + (d2 = 1) + (d3 = 1) + (d4 = 1) + (d5 = 1) AS [Coppie consecutive],
       COUNT(*) AS Estrazioni
FROM qryDifferenze GROUP BY 1 ORDER BY 1;

-- Draws by their count of interruptions (neighbours differing by more than 1).
CREATE VIEW qryInterruzioni AS
SELECT (d1 > 1) + (d2 > 1) + (d3 > 1) + (d4 > 1) + (d5 > 1) AS Interruzioni,
       COUNT(*) AS Estrazioni
FROM qryDifferenze GROUP BY 1 ORDER BY 1;

-- Draws by the sum of their six numbers.
CREATE VIEW qrySomme AS
SELECT numero1 + numero2 + numero3 + numero4 + numero5 + numero6 AS Somma, COUNT(*) AS Estrazioni
FROM tblSenal8 GROUP BY 1 ORDER BY 1;

-- Draws by their count of even numbers.
CREATE VIEW qryPari AS
SELECT (numero1 % 2 = 0) + (numero2 % 2 = 0) + (numero3 % 2 = 0) + (numero4 % 2 = 0) +
       (numero5 % 2 = 0) + (numero6 % 2 = 0) AS [Numeri pari],
       COUNT(*) AS Estrazioni
FROM tblSenal8 GROUP BY 1 ORDER BY 1;

-- Draws by their count of even differences between neighbours.
CREATE VIEW qryDistanzePari AS
SELECT (d1 % 2 = 0) + (d2 % 2 = 0) + (d3 % 2 = 0) + (d4 % 2 = 0) + (d5 % 2 = 0) AS [Distanze pari],
       COUNT(*) AS Estrazioni
FROM qryDifferenze GROUP BY 1 ORDER BY 1;

-- How often each difference between neighbours occurs, over the five of every draw.
CREATE VIEW qryDistFreq AS
SELECT d AS Distanza, COUNT(*) AS Frequenza FROM (
  SELECT d1 AS d FROM qryDifferenze UNION ALL SELECT d2 FROM qryDifferenze
  UNION ALL SELECT d3 FROM qryDifferenze UNION ALL SELECT d4 FROM qryDifferenze
  UNION ALL SELECT d5 FROM qryDifferenze)
GROUP BY d ORDER BY d;
