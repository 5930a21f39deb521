dE0_end =    -8020.0000000000000000 nicht erlaubt.
