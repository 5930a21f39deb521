quint.ls                                                                        

Mandelbrot-Menge:

n1-Parameter:
y  =        0.9000000000000000
e0 =        1.2000000000000000
e1 =        0.3000000000000000

iPower =   5

iT_Max =  40

Abbruchgroesse EPS =        4.0000000000000000

Distanz Gitterlinien =           10

Gewuenschte Anzahl Pixel =           44
Anzahl Pixel horizontal  =           44
Anzahl Pixel vertikal    =           37

Bereich reell    :-0.1400000E+01 0.1200000E+01
Bereich imaginaer:-0.1100000E+01 0.1100000E+01

dX = dY =  0.604651162790698D-01

Gitter-Koordinaten:
Gitter                      Xr                      Xi
     0  -1.400000000000000D+00  -1.100000000000000D+00
    10  -8.558139534883721D-01  -5.558139534883723D-01
    20  -2.511627906976746D-01   4.883720930232527D-02
    30   3.534883720930231D-01   6.534883720930229D-01
    40   9.581395348837205D-01   1.258139534883720D+00

Anzahl Farbbereiche:   4
  1 -   2:      0   0 128
  3 -   5:      0 128 255
  6 -  31:    255 255   0
 32 - 256:      0   0   0

Iterations-Tabelle:
  1-  8:     529     284      88      40      25      15      10       8
  9- 16:       5       1       3       5       3       4       0       2
 17- 24:       1       0       0       1       1       1       0       0
 25- 32:       0       0       0       3       0       0       0       0
 33- 40:       1       0       0       0       0       0       0     598

Gesamte  Anzahl Iterationen:  2.6262000000D+04
Mittlere Anzahl Iterationen:  1.613145D+01
