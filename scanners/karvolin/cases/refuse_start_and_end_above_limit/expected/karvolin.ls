N_end =     33554433 abs. zu gross.
