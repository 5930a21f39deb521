N = 0 im Bereich N_anf bis N_end nicht erlaubt.
