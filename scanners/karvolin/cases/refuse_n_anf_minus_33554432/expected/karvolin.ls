N_anf =    -33554432 abs. zu gross.
