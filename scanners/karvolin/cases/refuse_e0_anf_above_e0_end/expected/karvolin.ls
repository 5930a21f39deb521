dE0_anf .groesser dE0_end nicht erlaubt.
