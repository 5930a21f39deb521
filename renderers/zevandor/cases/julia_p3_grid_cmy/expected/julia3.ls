julia3.ls                                                                       

Julia-Menge:
Konstante = (-0.1200000E+00 ,  0.7500000E+00 )

n1-Parameter:
y  =        1.0000000000000000
e0 =        1.0000000000000000
e1 =        0.0000000000000000

iPower =   3

iT_Max =  24

Abbruchgroesse EPS =      100.0000000000000000

Distanz Gitterlinien =            7

Gewuenschte Anzahl Pixel =           36
Anzahl Pixel horizontal  =           36
Anzahl Pixel vertikal    =           36

Bereich reell    :-0.1500000E+01 0.1500000E+01
Bereich imaginaer:-0.1600000E+01 0.1600000E+01

dX = dY =  0.914285714285714D-01

Gitter-Koordinaten:
Gitter                      Xr                      Xi
     0  -1.500000000000000D+00  -1.600000000000000D+00
     7  -9.514285714285714D-01  -1.051428571428572D+00
    14  -3.114285714285714D-01  -4.114285714285715D-01
    21   3.285714285714285D-01   2.285714285714284D-01
    28   9.685714285714284D-01   8.685714285714283D-01
    35   1.608571428571429D+00   1.508571428571428D+00

Anzahl Farbbereiche:   4
RGB-Werte in CMY gewandelt (negativ)
  1 -   2:      0   0 128    255 255 127
  3 -   5:      0 128 255    255 127   0
  6 -  31:    255 255   0      0   0 255
 32 - 256:      0   0   0    255 255 255

Iterations-Tabelle:
  1-  8:      20     670     198      67      39      13       8       6
  9- 16:       2       2       2       1       3       0       0       3
 17- 24:       1       1       1       0       0       1       1     257

Gesamte  Anzahl Iterationen:  9.0250000000D+03
Mittlere Anzahl Iterationen:  6.963735D+00
