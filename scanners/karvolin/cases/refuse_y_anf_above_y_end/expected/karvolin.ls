dY_anf groesser dY_end nicht erlaubt.
