#pragma once
// The pages only the input navigation tree opens: how each is filled from
// the project and read back into it. The page readers keep a stored value
// whenever a field holds nothing it may take (empty, no number, outside the
// field's range), show that value again and say so in one message.
#include <functional>

// Makes a dialog current, loading it first when it is not yet; false when
// it could not be, so that nothing is read from or written into whatever
// dialog happened to be current before.
bool LoadAndSelect(int id);

// The pile-length page 133: its sketch, the pile length and the pile top
// level. False when the page could not be loaded.
bool FillPileLengthPage();
// The top-connection page 135: the radio button of the head condition and,
// for a partially restrained head, the rotational spring.
bool FillTopConnectionPage();
// The pile-head load page 126: the loading radio buttons from the loading
// type, the sketch of that loading, and the three head loads.
bool FillPileHeadLoadPage();

// Axial force, shear force and moment of page 126 into the project.
void ReadPileHeadLoadFields();
// The checked loading radio button of page 126 into the loading type; no
// button checked keeps the stored type.
void ReadPileHeadLoadingType();

// Runs `read`, the read of one or more pages. A value refused on the way
// stores nothing: the project and the lateral input are put back as they
// were, the refused field is selected with its page in front, and the
// caller leaves its dialog open. True when nothing was refused.
bool ReadAllOrNothing(const std::function<void()>& read);
