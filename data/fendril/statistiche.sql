-- Fendril's work database "statistiche.mdb": the statistics of one number, one record a wheel
-- from Bari to Venezia. No password.
CREATE TABLE statistiche (
    Ruota TEXT,
    Ritardo_attuale INTEGER,
    Massimo_Ritardo_Storico INTEGER,
    Frequenza INTEGER
);
