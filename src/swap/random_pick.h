// The slot of the random pick on a day without a holiday.
#pragma once

namespace talact {

// Slot 1 to `count` for a fraction in [0, 1): floor(fraction x count) + 1, kept within the
// slots. `count` must be at least 1.
int PickSlot(double fraction, int count);

}  // namespace talact
