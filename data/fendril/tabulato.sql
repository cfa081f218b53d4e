-- Fendril's work database "tabulato.mdb": the play that the play reports print. No password.

-- The summary (numbers, wheels, stakes in lire, system) in the first record, the developed rows
-- one a record as "3>(5,12,40) ".
CREATE TABLE tabulato (
    numeri TEXT,
    RUOTE TEXT,
    ESTRATTO INTEGER,
    AMBO INTEGER,
    TERNO INTEGER,
    QUATERNA INTEGER,
    CINQUINA INTEGER,
    SVILUPPO TEXT,
    SISTEMA_SVILUPPATO TEXT
);

-- The stored queries the program runs by name.
CREATE TABLE querydefs (
    name TEXT PRIMARY KEY,
    sql TEXT NOT NULL
);
-- query1 empties the report's table.
INSERT INTO querydefs (name, sql) VALUES ('query1', 'DELETE FROM tabulato');

-- The summary of the play as the reports print it, one line a row: the system, the numbers
-- played (fifteen a line), the wheels and the stakes in lire.
CREATE VIEW prospetto AS
WITH RECURSIVE
primo AS (SELECT * FROM tabulato WHERE rowid = (SELECT MIN(rowid) FROM tabulato)),
voci(i, numero, resto) AS (
    SELECT 0, NULL, numeri || ', ' FROM primo WHERE COALESCE(numeri, '') <> ''
    UNION ALL
    SELECT i + 1, substr(resto, 1, instr(resto, ', ') - 1), substr(resto, instr(resto, ', ') + 2)
      FROM voci WHERE resto <> ''
),
linee(g, testo) AS (
    SELECT (i - 1) / 15, group_concat(numero, ', ')
      FROM (SELECT i, numero FROM voci WHERE i > 0 ORDER BY i) GROUP BY (i - 1) / 15
)
SELECT 1 AS ordine, 'Sistema' AS voce, SVILUPPO AS testo FROM primo WHERE COALESCE(SVILUPPO, '') <> ''
UNION ALL SELECT 2 + g / 100.0, CASE WHEN g = 0 THEN 'Numeri giocati' ELSE '' END, testo FROM linee
UNION ALL SELECT 3, 'Ruote', RUOTE FROM primo WHERE COALESCE(RUOTE, '') <> ''
UNION ALL SELECT 4, 'Importo Estratto', ESTRATTO FROM primo WHERE ESTRATTO IS NOT NULL
UNION ALL SELECT 5, 'Importo Ambo', AMBO FROM primo WHERE AMBO IS NOT NULL
UNION ALL SELECT 6, 'Importo Terno', TERNO FROM primo WHERE TERNO IS NOT NULL
UNION ALL SELECT 7, 'Importo Quaterna', QUATERNA FROM primo WHERE QUATERNA IS NOT NULL
UNION ALL SELECT 8, 'Importo Cinquina', CINQUINA FROM primo WHERE CINQUINA IS NOT NULL;

-- The summary followed by the developed rows, headed "Sviluppo".
CREATE VIEW completo AS
SELECT ordine, voce, testo FROM prospetto
UNION ALL
SELECT 100 + rowid,
       CASE WHEN rowid = (SELECT MIN(rowid) FROM tabulato WHERE COALESCE(SISTEMA_SVILUPPATO, '') <> '')
            THEN 'Sviluppo' ELSE '' END,
       SISTEMA_SVILUPPATO
  FROM tabulato WHERE COALESCE(SISTEMA_SVILUPPATO, '') <> '';
