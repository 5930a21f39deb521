Fe(.) =     2000.0000000000000000 nicht erlaubt.
