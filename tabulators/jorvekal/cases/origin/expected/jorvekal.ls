Programm: jorvekal.exe

Selvrik-Funktion wq( a0, a1 )

Dimension d = 3
Parametersatz ps2:  y =  1, e0 = -1, e1 = 0
Parametersatz ps3:  y = -1, e0 =  1, e1 = 0

wq = ( exp[ps2](0,a0,a1) + exp[ps3](-a1,a0,0) ) / 2

Nullpunkt                                                               

Werte a0: ( Anfang, Ende, Delta )
   0.000000E+00  0.000000E+00  1.000000E+00

Werte a1: ( Anfang, Ende, Delta )
   0.000000E+00  0.000000E+00  1.000000E+00

Ergebnis: wq( a0, a1 ) = ( b + c ) / 2

 a :   0.000000E+00  0.000000E+00
 b :   0.000000E+00  1.000000E+00  0.000000E+00
 c :   0.000000E+00  1.000000E+00  0.000000E+00
 wq:   0.000000E+00  1.000000E+00  0.000000E+00

