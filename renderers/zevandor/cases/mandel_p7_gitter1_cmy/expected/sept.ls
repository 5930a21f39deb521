sept.ls                                                                         

Mandelbrot-Menge:

n1-Parameter:
y  =       -0.7500000000000000
e0 =        0.8000000000000000
e1 =       -0.2000000000000000

iPower =   7

iT_Max =   9

Abbruchgroesse EPS =        9.5000000000000000

Distanz Gitterlinien =            1

Gewuenschte Anzahl Pixel =           28
Anzahl Pixel horizontal  =           28
Anzahl Pixel vertikal    =           27

Bereich reell    :-0.1300000E+01 0.1300000E+01
Bereich imaginaer:-0.1250000E+01 0.1250000E+01

dX = dY =  0.962962962962963D-01

Anzahl Farbbereiche:   4
RGB-Werte in CMY gewandelt (negativ)
  1 -   1:    255   0   0      0 255 255
  2 -   4:      0 255   0    255   0 255
  5 -   8:      0   0 255    255 255   0
  9 - 256:     20  20  20    235 235 235

Iterations-Tabelle:
  1-  8:     229     206      61      31      11      13       5       4
  9- 16:     196       0       0       0       0       0       0       0

Gesamte  Anzahl Iterationen:  2.9120000000D+03
Mittlere Anzahl Iterationen:  3.851852D+00
