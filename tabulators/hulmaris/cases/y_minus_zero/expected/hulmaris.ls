y =        0.0000000000000000 nicht erlaubt.
