y =     1000.5000000000000000 nicht erlaubt.
