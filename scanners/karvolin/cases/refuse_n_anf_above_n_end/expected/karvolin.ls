N_anf groesser als N_end nicht erlaubt.
