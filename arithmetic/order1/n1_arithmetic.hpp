#pragma once
// The order-1 arithmetic: element-wise routines, and the routines bound to
// a product by a binding (n1_binding.hpp).
#include "arithmetic/order1/n1_binding.hpp"
#include "arithmetic/order1/n1_div.hpp"
#include "arithmetic/order1/n1_elementwise.hpp"
#include "arithmetic/order1/n1_mat_inv.hpp"
#include "arithmetic/order1/n1_print.hpp"
#include "arithmetic/order1/n1_product.hpp"
#include "arithmetic/order1/n1_sqr.hpp"
