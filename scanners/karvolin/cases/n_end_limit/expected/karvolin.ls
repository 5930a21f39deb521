Programm: karvolin.exe

N_end = 33554431 an der Grenze                                          

Testen Zahlen N im Bereich N_anf bis N_end:

N_anf =    33554431

N_end =    33554431

Laenge d des Vantorel ist:  4

iST_KZ = 1: Es werden alle teilbaren N untersucht.

Basis psp-Kriterium =  3

Drucken: Vantorel-Matrix = F    Modulo-Matrix = T

y_anf  = -3.000000E+00  y_end  = -3.000000E+00

e0_anf =  5.000000E+00  e0_end =  5.000000E+00

e1 =       1.0000000000000000  e2 =       2.0000000000000000  e3 =       3.0000000000000000

Koeffizienten Vantorel a: ( a0, a1, a2, ... )
      3.355443E+07 -3.355443E+07  7.000000E+00  1.000000E+00

 33554431    t   Teiler N:
       31     601    1801

 y =   -3  e0 =    5  e1 =    1  e2 =   2  e3 =    3
    -0.2256356E+08-0.1116857E+08 0.2000683E+08-0.2996176E+08
     0.1087587E+07 0.1665477E+08 0.4857572E+07-0.9940217E+07
     0.1116945E+07 0.1123941E+08 0.1773906E+08-0.5499382E+07
     0.2060877E+08 0.8958030E+06 0.1618399E+08-0.1471571E+08

 33554430*****    7    1  3.198634E+07  2.297520E+07  1.689379E+07  1.085455E+07
                           -15      31   -15      31     5      31     3      31
                            80     601  -172     601  -277     601   107     601
                          -582    1801   157    1801  -406    1801    73    1801


   N_COUNT   =        1

PRIM_COUNT   =        0

 PSP_COUNT   =        0

APSP_COUNT   =        0

   T_COUNT   =        1  von        1

  NT_COUNT   =        1

       NNT   =        0
