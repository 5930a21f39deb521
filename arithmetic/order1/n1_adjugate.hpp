#pragma once
// Inverses of 2 x 2 and 3 x 3 matrices by the adjugate, formed only when
// |det| > threshold (strictly); otherwise Mi is the zero matrix. Return
// whether the inverse was formed. Mi distinct from M.
bool n1_adjugate_inverse_2(const double* M, double* Mi, double threshold);
bool n1_adjugate_inverse_3(const double* M, double* Mi, double threshold);
