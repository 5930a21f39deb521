tall.ls                                                                         

Mandelbrot-Menge:

n1-Parameter:
y  =       -0.0010000000000000
e0 =       -0.5000000000000000
e1 =        0.0000000000000000

iPower =   2

iT_Max =  12

Abbruchgroesse EPS =        4.0000000000000000

Distanz Gitterlinien =           50

Gewuenschte Anzahl Pixel =           32
Anzahl Pixel horizontal  =           24
Anzahl Pixel vertikal    =           32

Bereich reell    :-0.1500000E+01 0.1500000E+01
Bereich imaginaer:-0.2000000E+01 0.2000000E+01

dX = dY =  0.129032258064516D+00

Gitter-Koordinaten:
Gitter                      Xr                      Xi
     0  -1.500000000000000D+00  -2.000000000000000D+00
    50   4.822580645161290D+00   4.322580645161290D+00

Anzahl Farbbereiche:   4
  1 -   2:      0   0 128
  3 -   5:      0 128 255
  6 -  31:    255 255   0
 32 - 256:      0   0   0

Iterations-Tabelle:
  1-  8:     334      90      42      16      12       8       4       2
  9- 16:       2       2       2     254       0       0       0       0

Gesamte  Anzahl Iterationen:  3.9640000000D+03
Mittlere Anzahl Iterationen:  5.161458D+00
