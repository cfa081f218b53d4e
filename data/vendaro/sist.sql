-- Template of Vendaro's system file ("Sist.bak"): saving copies it over the work database
-- "sist.mdb", fills it and copies that to the chosen "*.vdz" file. No password.

-- One model value per row, as text (zero-length texts allowed), read back in stored order.
CREATE TABLE prospetto (
    prosp TEXT
);

-- The developed columns in list order: the column's value (sum of its percentages, 0..1200) and
-- its number within the integral system (1..16777216).
CREATE TABLE finale (
    perc INTEGER,
    pos INTEGER
);
