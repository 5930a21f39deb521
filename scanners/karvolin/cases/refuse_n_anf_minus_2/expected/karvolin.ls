N_anf =           -2 abs. zu klein.
