#pragma once
// The parameter set of the order-2 arithmetic: y and e act inside every
// order-1 product, yy (one order-1 number) and ee (d2 order-1 numbers, ee_k
// at k*d1) at order 2. Zero until the program reads it.
struct n2_parameters {
    double y = 0.0;
    double e[3] = {0.0, 0.0, 0.0};
    double yy[3] = {0.0, 0.0, 0.0};
    double ee[9] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};
extern n2_parameters n2_param_block;
