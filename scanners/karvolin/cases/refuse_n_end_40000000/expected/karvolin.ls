N_end =     40000000 abs. zu gross.
