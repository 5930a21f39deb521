Steuer-Kz fuer Auswahl N =            4 nicht erlaubt.
