EOF erreicht beim Lesen von drenvast.dat
