-- Fendril's work database "spoglio.mdb": the summary of the last win check that its report
-- prints. No password.

-- One row a win line (one row with `vincite` empty when there is none); only the first carries
-- the draw (the five numbers of each wheel, each followed by a blank), the wheels played and
-- the amounts in lire.
CREATE TABLE spoglio (
    bari TEXT,
    cagliari TEXT,
    firenze TEXT,
    genova TEXT,
    milano TEXT,
    napoli TEXT,
    palermo TEXT,
    roma TEXT,
    torino TEXT,
    venezia TEXT,
    ruote TEXT,
    estratto INTEGER,
    ambo INTEGER,
    terno INTEGER,
    quaterna INTEGER,
    cinquina INTEGER,
    parziale INTEGER,
    totale INTEGER,
    vincite TEXT
);

-- The stored queries the program runs by name.
CREATE TABLE querydefs (
    name TEXT PRIMARY KEY,
    sql TEXT NOT NULL
);
-- query1 empties the summary.
INSERT INTO querydefs (name, sql) VALUES ('query1', 'DELETE FROM spoglio');

-- The summary as its report prints it, one line a row: the numbers drawn on each wheel, the
-- wheels played, the stakes and amounts, then one sentence a win ("Nessuna vincita." without).
CREATE VIEW prospetto AS
WITH primo AS (SELECT * FROM spoglio WHERE rowid = (SELECT MIN(rowid) FROM spoglio))
SELECT 1 AS ordine, 'Ruota di Bari' AS voce, bari AS testo FROM primo
UNION ALL SELECT 2, 'Ruota di Cagliari', cagliari FROM primo
UNION ALL SELECT 3, 'Ruota di Firenze', firenze FROM primo
UNION ALL SELECT 4, 'Ruota di Genova', genova FROM primo
UNION ALL SELECT 5, 'Ruota di Milano', milano FROM primo
UNION ALL SELECT 6, 'Ruota di Napoli', napoli FROM primo
UNION ALL SELECT 7, 'Ruota di Palermo', palermo FROM primo
UNION ALL SELECT 8, 'Ruota di Roma', roma FROM primo
UNION ALL SELECT 9, 'Ruota di Torino', torino FROM primo
UNION ALL SELECT 10, 'Ruota di Venezia', venezia FROM primo
UNION ALL SELECT 11, 'Ruote giocate', ruote FROM primo
UNION ALL SELECT 12, 'Importo Estratto', estratto FROM primo
UNION ALL SELECT 13, 'Importo Ambo', ambo FROM primo
UNION ALL SELECT 14, 'Importo Terno', terno FROM primo
UNION ALL SELECT 15, 'Importo Quaterna', quaterna FROM primo
UNION ALL SELECT 16, 'Importo Cinquina', cinquina FROM primo
UNION ALL SELECT 17, 'Totale per scheda', parziale FROM primo
UNION ALL SELECT 18, 'Totale giocato', totale FROM primo
UNION ALL SELECT 100 + rowid,
       CASE WHEN rowid = (SELECT MIN(rowid) FROM spoglio WHERE COALESCE(vincite, '') <> '')
            THEN 'Vincite' ELSE '' END,
       vincite
  FROM spoglio WHERE COALESCE(vincite, '') <> ''
UNION ALL SELECT 100, 'Vincite', 'Nessuna vincita.' FROM primo WHERE NOT EXISTS (SELECT 1 FROM spoglio WHERE COALESCE(vincite, '') <> '');
