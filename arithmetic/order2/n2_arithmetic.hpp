#pragma once
// The order-2 arithmetic over the order-1 layer of n2_base_binding.hpp.
#include "arithmetic/order2/n2_elementwise.hpp"
#include "arithmetic/order2/n2_inverse.hpp"
#include "arithmetic/order2/n2_number.hpp"
#include "arithmetic/order2/n2_param_block.hpp"
#include "arithmetic/order2/n2_print.hpp"
#include "arithmetic/order2/n2_product.hpp"
#include "arithmetic/order2/n2_sqr.hpp"
