Laenge d1 =            4 nicht erlaubt.
