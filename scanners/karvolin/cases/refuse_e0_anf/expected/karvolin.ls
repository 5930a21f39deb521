dE0_anf =     8020.0000000000000000 nicht erlaubt.
