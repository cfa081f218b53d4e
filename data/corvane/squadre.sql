-- Teams archive of Corvane ("Squadre.mdb"), example data: invented standings of a full season,
-- 18 teams in series A, 20 in series B and 18 in each of the five groups of series C (C1A, C1B,
-- C2A, C2B, C2C), each figure a whole number 0..255.
-- Replace them with the real standings through the teams archive window.

CREATE TABLE teams (
    ID_squadra INTEGER NOT NULL UNIQUE,
    nome TEXT DEFAULT '',
    serie TEXT DEFAULT '',
    pti INTEGER NOT NULL DEFAULT 0 CHECK (pti BETWEEN 0 AND 255),
    rfc INTEGER NOT NULL DEFAULT 0 CHECK (rfc BETWEEN 0 AND 255),
    rsc INTEGER NOT NULL DEFAULT 0 CHECK (rsc BETWEEN 0 AND 255),
    rff INTEGER NOT NULL DEFAULT 0 CHECK (rff BETWEEN 0 AND 255),
    rsf INTEGER NOT NULL DEFAULT 0 CHECK (rsf BETWEEN 0 AND 255),
    vc INTEGER NOT NULL DEFAULT 0 CHECK (vc BETWEEN 0 AND 255),
    pc INTEGER NOT NULL DEFAULT 0 CHECK (pc BETWEEN 0 AND 255),
    sc INTEGER NOT NULL DEFAULT 0 CHECK (sc BETWEEN 0 AND 255),
    vf INTEGER NOT NULL DEFAULT 0 CHECK (vf BETWEEN 0 AND 255),
    pf INTEGER NOT NULL DEFAULT 0 CHECK (pf BETWEEN 0 AND 255),
    sf INTEGER NOT NULL DEFAULT 0 CHECK (sf BETWEEN 0 AND 255)
);

-- Staging table of the teams listing, emptied and refilled before each printout.
CREATE TABLE tabprn (
    nome TEXT,
    serie TEXT,
    pti INTEGER,
    vc INTEGER,
    pc INTEGER,
    sc INTEGER,
    vf INTEGER,
    pf INTEGER,
    sf INTEGER,
    rfc INTEGER,
    rsc INTEGER,
    rff INTEGER,
    rsf INTEGER
);

-- Row 1 stands for "no team": no name, no series, no figures.
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (1, '', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Series A: 18 teams, 34 matches each.
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (2, 'BERGAMO', 'A', 30, 16, 21, 16, 34, 5, 5, 7, 2, 4, 11);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (3, 'BOLOGNA', 'A', 49, 28, 19, 18, 22, 9, 3, 5, 5, 4, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (4, 'BRESCIA', 'A', 50, 17, 9, 14, 21, 9, 5, 3, 3, 9, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (5, 'CAGLIARI', 'A', 54, 28, 14, 23, 18, 9, 2, 6, 7, 4, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (6, 'FIRENZE', 'A', 52, 25, 22, 15, 22, 10, 3, 4, 6, 1, 10);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (7, 'GENOVA', 'A', 43, 21, 20, 13, 29, 7, 5, 5, 5, 2, 10);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (8, 'LECCE', 'A', 50, 20, 15, 20, 19, 6, 6, 5, 7, 5, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (9, 'MILANO', 'A', 47, 15, 17, 12, 15, 6, 5, 6, 6, 6, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (10, 'NAPOLI', 'A', 40, 25, 14, 13, 26, 8, 6, 3, 1, 7, 9);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (11, 'PADOVA', 'A', 56, 34, 13, 20, 18, 10, 5, 2, 5, 6, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (12, 'PARMA', 'A', 43, 20, 18, 20, 26, 6, 7, 4, 5, 3, 9);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (13, 'PERUGIA', 'A', 55, 19, 9, 20, 21, 8, 7, 2, 7, 3, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (14, 'PIACENZA', 'A', 38, 21, 21, 11, 20, 7, 2, 8, 3, 6, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (15, 'ROMA', 'A', 55, 24, 15, 15, 13, 9, 3, 5, 7, 4, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (16, 'TORINO', 'A', 48, 19, 13, 16, 17, 7, 6, 4, 5, 6, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (17, 'UDINE', 'A', 35, 22, 16, 8, 23, 7, 5, 5, 1, 6, 10);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (18, 'VENEZIA', 'A', 40, 14, 14, 16, 24, 3, 10, 4, 6, 3, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (19, 'VERONA', 'A', 46, 22, 15, 15, 22, 9, 2, 6, 3, 8, 6);

-- Series B: 20 teams, 38 matches each.
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (20, 'ANCONA', 'B', 39, 8, 18, 16, 23, 2, 8, 9, 7, 4, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (21, 'BARI', 'B', 38, 15, 22, 11, 23, 6, 4, 9, 4, 4, 11);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (22, 'CATANIA', 'B', 69, 32, 17, 27, 15, 11, 2, 6, 9, 7, 3);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (23, 'CESENA', 'B', 52, 22, 20, 18, 18, 8, 6, 5, 5, 7, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (24, 'COMO', 'B', 47, 25, 16, 13, 20, 8, 6, 5, 3, 8, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (25, 'COSENZA', 'B', 37, 16, 13, 11, 27, 7, 6, 6, 1, 7, 11);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (26, 'CREMONA', 'B', 66, 26, 16, 21, 18, 10, 7, 2, 8, 5, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (27, 'EMPOLI', 'B', 74, 29, 12, 35, 25, 12, 5, 2, 10, 3, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (28, 'FOGGIA', 'B', 72, 32, 8, 24, 18, 12, 5, 2, 9, 4, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (29, 'LIVORNO', 'B', 53, 22, 18, 24, 22, 6, 8, 5, 8, 3, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (30, 'LUCCA', 'B', 37, 12, 26, 13, 23, 4, 2, 13, 6, 5, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (31, 'MESSINA', 'B', 39, 17, 24, 14, 21, 6, 2, 11, 3, 10, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (32, 'MODENA', 'B', 57, 23, 18, 23, 26, 8, 6, 5, 7, 6, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (33, 'MONZA', 'B', 48, 27, 26, 11, 19, 9, 4, 6, 3, 8, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (34, 'PALERMO', 'B', 58, 22, 15, 13, 18, 8, 7, 4, 7, 6, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (35, 'PESCARA', 'B', 32, 14, 24, 14, 26, 5, 5, 9, 3, 3, 13);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (36, 'PISA', 'B', 72, 26, 10, 21, 16, 12, 4, 3, 9, 5, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (37, 'RAVENNA', 'B', 57, 22, 21, 20, 21, 10, 3, 6, 6, 6, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (38, 'SALERNO', 'B', 30, 14, 20, 9, 29, 3, 9, 7, 3, 3, 13);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (39, 'SIENA', 'B', 56, 27, 14, 20, 23, 8, 8, 3, 7, 3, 9);

-- Series C1A: 18 teams, 34 matches each.
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (40, 'ALESSANDRIA', 'C1A', 58, 26, 13, 20, 16, 9, 6, 2, 7, 4, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (41, 'AREZZO', 'C1A', 53, 21, 13, 23, 19, 7, 6, 4, 7, 5, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (42, 'CARPI', 'C1A', 38, 17, 17, 13, 25, 6, 4, 7, 4, 4, 9);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (43, 'CARRARA', 'C1A', 66, 21, 12, 26, 12, 9, 5, 3, 11, 1, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (44, 'CREMA', 'C1A', 47, 23, 19, 12, 17, 8, 5, 4, 5, 3, 9);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (45, 'FANO', 'C1A', 49, 25, 19, 15, 14, 7, 4, 6, 6, 6, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (46, 'FERRARA', 'C1A', 41, 22, 22, 19, 21, 5, 7, 5, 5, 4, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (47, 'GUBBIO', 'C1A', 27, 18, 24, 12, 29, 4, 5, 8, 2, 4, 11);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (48, 'LECCO', 'C1A', 57, 26, 12, 21, 23, 10, 5, 2, 6, 4, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (49, 'LUMEZZANE', 'C1A', 36, 13, 19, 16, 37, 6, 3, 8, 3, 6, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (50, 'MANTOVA', 'C1A', 60, 31, 23, 23, 17, 11, 1, 5, 6, 8, 3);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (51, 'NOVARA', 'C1A', 33, 16, 17, 9, 13, 3, 8, 6, 3, 7, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (52, 'PAVIA', 'C1A', 69, 29, 12, 24, 19, 13, 2, 2, 8, 4, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (53, 'PISTOIA', 'C1A', 30, 15, 26, 14, 17, 3, 4, 10, 4, 5, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (54, 'PRATO', 'C1A', 27, 9, 16, 11, 28, 4, 4, 9, 2, 5, 10);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (55, 'REGGIO EMILIA', 'C1A', 36, 17, 21, 17, 24, 5, 5, 7, 4, 4, 9);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (56, 'SAVONA', 'C1A', 40, 13, 18, 17, 20, 5, 5, 7, 4, 8, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (57, 'SPEZIA', 'C1A', 68, 32, 10, 21, 23, 13, 4, 0, 8, 1, 8);

-- Series C1B: 18 teams, 34 matches each.
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (58, 'ACIREALE', 'C1B', 28, 13, 27, 15, 25, 3, 6, 8, 3, 4, 10);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (59, 'AVELLINO', 'C1B', 50, 23, 13, 12, 18, 10, 2, 5, 5, 3, 9);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (60, 'BENEVENTO', 'C1B', 52, 24, 19, 18, 26, 8, 5, 4, 7, 2, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (61, 'BRINDISI', 'C1B', 56, 27, 7, 16, 19, 10, 6, 1, 5, 5, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (62, 'CASERTA', 'C1B', 35, 19, 20, 15, 20, 5, 4, 8, 3, 7, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (63, 'CATANZARO', 'C1B', 57, 31, 11, 18, 25, 14, 2, 1, 2, 7, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (64, 'CROTONE', 'C1B', 33, 18, 18, 4, 29, 6, 7, 4, 1, 5, 11);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (65, 'GELA', 'C1B', 47, 23, 12, 18, 19, 7, 6, 4, 5, 5, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (66, 'GIULIANOVA', 'C1B', 55, 25, 10, 12, 24, 12, 2, 3, 5, 2, 10);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (67, 'LANCIANO', 'C1B', 61, 21, 11, 21, 14, 8, 7, 2, 9, 3, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (68, 'MATERA', 'C1B', 55, 31, 17, 27, 22, 8, 4, 5, 8, 3, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (69, 'NOCERA', 'C1B', 45, 24, 17, 13, 23, 9, 4, 4, 3, 5, 9);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (70, 'POTENZA', 'C1B', 27, 11, 24, 12, 28, 3, 6, 8, 2, 6, 9);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (71, 'SASSARI', 'C1B', 38, 20, 17, 10, 29, 8, 2, 7, 3, 3, 11);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (72, 'TARANTO', 'C1B', 36, 19, 13, 10, 29, 7, 6, 4, 2, 3, 12);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (73, 'TERAMO', 'C1B', 45, 25, 17, 16, 18, 8, 6, 3, 3, 6, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (74, 'TRAPANI', 'C1B', 66, 27, 9, 19, 16, 13, 1, 3, 7, 5, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (75, 'VITERBO', 'C1B', 52, 24, 12, 18, 21, 10, 4, 3, 4, 6, 7);

-- Series C2A: 18 teams, 34 matches each.
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (76, 'AOSTA', 'C2A', 36, 15, 20, 11, 24, 5, 5, 7, 4, 4, 9);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (77, 'ASTI', 'C2A', 53, 27, 15, 10, 33, 13, 1, 3, 4, 1, 12);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (78, 'BIELLA', 'C2A', 51, 25, 16, 16, 19, 10, 3, 4, 4, 6, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (79, 'BOLZANO', 'C2A', 65, 27, 10, 14, 11, 11, 4, 2, 8, 4, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (80, 'CUNEO', 'C2A', 50, 28, 14, 12, 20, 10, 2, 5, 5, 3, 9);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (81, 'GORIZIA', 'C2A', 52, 28, 14, 17, 26, 8, 6, 3, 6, 4, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (82, 'IMPERIA', 'C2A', 47, 22, 16, 19, 26, 7, 6, 4, 6, 2, 9);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (83, 'LEGNANO', 'C2A', 30, 10, 13, 14, 21, 4, 7, 6, 1, 8, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (84, 'PORDENONE', 'C2A', 41, 24, 15, 14, 25, 8, 5, 4, 1, 9, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (85, 'RIMINI', 'C2A', 52, 20, 13, 17, 17, 7, 7, 3, 6, 6, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (86, 'ROVIGO', 'C2A', 33, 13, 17, 12, 25, 3, 9, 5, 3, 6, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (87, 'SANREMO', 'C2A', 10, 9, 25, 5, 32, 0, 6, 11, 0, 4, 13);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (88, 'TRENTO', 'C2A', 66, 22, 7, 21, 10, 10, 6, 1, 9, 3, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (89, 'TREVISO', 'C2A', 44, 22, 8, 10, 20, 9, 5, 3, 3, 3, 11);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (90, 'TRIESTE', 'C2A', 56, 25, 13, 20, 20, 10, 4, 3, 5, 7, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (91, 'VARESE', 'C2A', 59, 24, 13, 21, 16, 10, 3, 4, 6, 8, 3);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (92, 'VERCELLI', 'C2A', 48, 24, 15, 17, 18, 8, 6, 3, 4, 6, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (93, 'VICENZA', 'C2A', 36, 28, 16, 10, 30, 9, 4, 4, 0, 5, 12);

-- Series C2B: 18 teams, 34 matches each.
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (94, 'CIVITANOVA', 'C2B', 46, 16, 15, 17, 19, 6, 5, 6, 6, 5, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (95, 'FOLIGNO', 'C2B', 48, 18, 10, 16, 28, 8, 8, 1, 4, 4, 9);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (96, 'FORLI', 'C2B', 50, 22, 8, 15, 22, 10, 5, 2, 3, 6, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (97, 'FROSINONE', 'C2B', 41, 13, 14, 13, 23, 7, 4, 6, 3, 7, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (98, 'GROSSETO', 'C2B', 24, 17, 27, 8, 27, 3, 5, 9, 2, 4, 11);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (99, 'IMOLA', 'C2B', 41, 26, 15, 17, 22, 6, 6, 5, 4, 5, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (100, 'LATINA', 'C2B', 29, 15, 20, 12, 31, 5, 2, 10, 3, 3, 11);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (101, 'MACERATA', 'C2B', 47, 24, 14, 16, 22, 8, 6, 3, 4, 5, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (102, 'MASSA', 'C2B', 32, 13, 14, 7, 26, 4, 8, 5, 2, 6, 9);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (103, 'PESARO', 'C2B', 33, 22, 17, 5, 28, 7, 4, 6, 2, 2, 13);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (104, 'PONTEDERA', 'C2B', 51, 22, 13, 17, 19, 9, 3, 5, 6, 3, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (105, 'RIETI', 'C2B', 70, 29, 9, 22, 14, 12, 3, 2, 9, 4, 4);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (106, 'SENIGALLIA', 'C2B', 53, 20, 9, 17, 27, 10, 3, 4, 6, 2, 9);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (107, 'SPOLETO', 'C2B', 50, 23, 19, 17, 20, 8, 4, 5, 6, 4, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (108, 'TERNI', 'C2B', 54, 33, 13, 16, 19, 9, 4, 4, 6, 5, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (109, 'TIVOLI', 'C2B', 40, 25, 17, 7, 19, 7, 6, 4, 2, 7, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (110, 'URBINO', 'C2B', 56, 24, 15, 16, 13, 11, 2, 4, 5, 6, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (111, 'VIAREGGIO', 'C2B', 69, 29, 9, 20, 12, 11, 6, 0, 8, 6, 3);

-- Series C2C: 18 teams, 34 matches each.
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (112, 'AGRIGENTO', 'C2C', 52, 25, 15, 24, 21, 7, 4, 6, 8, 3, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (113, 'ANDRIA', 'C2C', 52, 32, 15, 17, 19, 8, 9, 0, 5, 4, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (114, 'BARLETTA', 'C2C', 25, 16, 21, 8, 32, 3, 6, 8, 3, 1, 13);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (115, 'BATTIPAGLIA', 'C2C', 27, 20, 20, 9, 37, 5, 5, 7, 0, 7, 10);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (116, 'CASARANO', 'C2C', 51, 20, 15, 16, 25, 8, 4, 5, 7, 2, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (117, 'CASTROVILLARI', 'C2C', 50, 16, 17, 20, 22, 7, 5, 5, 7, 3, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (118, 'ENNA', 'C2C', 50, 24, 16, 19, 21, 9, 3, 5, 4, 8, 5);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (119, 'FASANO', 'C2C', 62, 27, 8, 15, 17, 12, 3, 2, 6, 5, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (120, 'ISCHIA', 'C2C', 43, 26, 14, 13, 23, 9, 3, 5, 2, 7, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (121, 'LAMEZIA', 'C2C', 30, 11, 26, 10, 31, 4, 3, 10, 4, 3, 10);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (122, 'MARSALA', 'C2C', 58, 26, 15, 30, 27, 10, 3, 4, 7, 4, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (123, 'MOLFETTA', 'C2C', 50, 19, 11, 14, 20, 9, 4, 4, 5, 4, 8);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (124, 'MONOPOLI', 'C2C', 54, 26, 16, 16, 17, 9, 4, 4, 6, 5, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (125, 'NOLA', 'C2C', 41, 23, 15, 16, 32, 8, 4, 5, 4, 1, 12);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (126, 'RAGUSA', 'C2C', 53, 36, 17, 18, 23, 10, 3, 4, 5, 5, 7);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (127, 'SIRACUSA', 'C2C', 60, 26, 14, 20, 12, 8, 5, 4, 9, 4, 4);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (128, 'TRANI', 'C2C', 60, 33, 12, 19, 17, 11, 4, 2, 6, 5, 6);
INSERT INTO teams (ID_squadra, nome, serie, pti, rfc, rsc, rff, rsf, vc, pc, sc, vf, pf, sf) VALUES (129, 'VIBO', 'C2C', 23, 18, 25, 8, 28, 3, 5, 9, 1, 6, 10);
