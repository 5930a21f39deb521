N_end =     33554432 abs. zu gross.
