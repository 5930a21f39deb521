Steuer-Kz fuer Auswahl N =           -1 nicht erlaubt.
