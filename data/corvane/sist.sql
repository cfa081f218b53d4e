-- Template of Corvane's working database ("sist.bak", copied over "sist.mdb" before each
-- development; a saved system "*.cv2" is a copy of the working database).

-- One model value per row, as text, read back in stored order.
CREATE TABLE prospetto (
    prosp TEXT
);

-- Intermediate list of the development: column number and percentage sum (0..1300).
CREATE TABLE sviluppo (
    pos INTEGER,
    perc INTEGER
);

-- The columns of the current result, in the order they were written.
CREATE TABLE finale (
    pos INTEGER,
    perc INTEGER
);
