EOF erreicht beim Lesen von bovelund.dat
