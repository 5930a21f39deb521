out8x4.ls                                                                       

Mandelbrot-Menge:

n1-Parameter:
y  =        1.0000000000000000
e0 =        1.0000000000000000
e1 =        0.0000000000000000

iPower =   2

iT_Max =   2

Abbruchgroesse EPS =        4.0000000000000000

Distanz Gitterlinien =            7

Gewuenschte Anzahl Pixel =            8
Anzahl Pixel horizontal  =            8
Anzahl Pixel vertikal    =            4

Bereich reell    : 0.3000000E+01 0.1000000E+02
Bereich imaginaer: 0.3000000E+01 0.6000000E+01

dX = dY =  0.100000000000000D+01

Gitter-Koordinaten:
Gitter                      Xr                      Xi
     0   3.000000000000000D+00   3.000000000000000D+00
     7   9.000000000000000D+00   9.000000000000000D+00

Anzahl Farbbereiche:   2
  1 - 128:      0   0   0
129 - 256:    255 255 255

Iterations-Tabelle:
  1-  8:      32       0       0       0       0       0       0       0

Gesamte  Anzahl Iterationen:  3.2000000000D+01
Mittlere Anzahl Iterationen:  1.000000D+00
