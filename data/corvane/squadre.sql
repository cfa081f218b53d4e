-- Teams archive of Corvane ("Squadre.mdb"), example data: invented standings of a full season,
-- 18 teams in series A and 20 in series B, each figure a whole number 0..255.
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
