#pragma once
// What the pile-length, top-connection and pile-head load pages store, as
// rules on the values read from them.

// The top-connection radio group: position 1 free, 2 rigid, 3 partially
// restrained; 0 for a connection the page cannot show.
int TopConnectionPosition(int headCondition);

// What the checked position p of the top-connection group stores: a free or
// rigid head has no spring; a partially restrained one takes `typedSpring`.
// False (nothing stored) when no button is checked.
bool TopConnectionOfPosition(int position, double typedSpring, int& headCondition,
                             double& rotationalSpring);

// The loading radio group of the pile-head load page: position 1
// compression, 2 tension (uplift), as the pile input page shows the type.
int LoadingRadioPosition(int loadingType);
