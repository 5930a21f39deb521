Programm: jorvekal.exe

Selvrik-Funktion wq( a0, a1 )

Dimension d = 3
Parametersatz ps2:  y =  1, e0 = -1, e1 = 0
Parametersatz ps3:  y = -1, e0 =  1, e1 = 0

wq = ( exp[ps2](0,a0,a1) + exp[ps3](-a1,a0,0) ) / 2

Gitter                                                                  

Werte a0: ( Anfang, Ende, Delta )
   5.000000E-01  5.000000E-01  1.000000E+00

Werte a1: ( Anfang, Ende, Delta )
  -1.000000E+00  1.000000E+00  2.000000E+00

Ergebnis: wq( a0, a1 ) = ( b + c ) / 2

 a :   5.000000E-01 -1.000000E+00
 b :   0.000000E+00  2.544110E+00 -1.937579E+00
 c :   6.674459E-01  1.195147E+00  0.000000E+00
 wq:   3.337230E-01  1.869629E+00 -9.687896E-01

 a :   5.000000E-01  1.000000E+00
 b :   0.000000E+00  2.544110E+00  1.937579E+00
 c :  -6.674459E-01  1.195147E+00  0.000000E+00
 wq:  -3.337230E-01  1.869629E+00  9.687896E-01

