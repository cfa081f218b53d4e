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
