#include "stress_model.h"

namespace screens {

int defaultFixedYears(RateKind kind) {
    return kind == RateKind::Mixed ? 10 : 1;
}

StressChoices defaultStressChoices() {
    StressChoices c;
    c.variable[0] = true;
    c.kinds = {RateKind::Variable, RateKind::Variable, RateKind::Fixed, RateKind::Variable,
               RateKind::Variable};
    for (std::size_t k = 0; k < c.kinds.size(); ++k)
        c.fixedYears[k] = defaultFixedYears(c.kinds[k]);
    return c;
}

} // namespace screens
