#pragma once
// The control array of field boxes Pic: element 0 is the template and is
// never a field; elements are created by number from the template (hidden)
// and destroyed by number. Creating one that exists, or reaching one that
// does not, is an error.
#include "model/calcfieldtwips.h"

#include <functional>
#include <map>

namespace designer {

class Canvas;
class FieldBox;

enum FieldBoxError : int {
    ErrNoSuchElement = 340,     // "Control array element 'n' doesn't exist"
    ErrAlreadyLoaded = 360,     // "Object already loaded"
    ErrDesignTimeElement = 362, // "Can't unload controls created at design time"
};

class FieldBoxArray {
public:
    // Makes the template Pic(0) on the canvas.
    explicit FieldBoxArray(Canvas *canvas);

    FieldBox &Item(int index) const; // error 340 when not loaded
    FieldBox &operator()(int index) const { return Item(index); }
    bool exists(int index) const;
    int UBound() const; // the largest loaded number
    int loadedCount() const { return int(m_boxes.size()); }

    // Error 360 when loaded, 340 for a negative number.
    FieldBox &Load(int index);
    // Error 340 when not loaded, 362 for the template.
    void Unload(int index);
    // Told the number of every box unloaded, whoever unloads it.
    void setUnloaded(std::function<void(int index)> unloaded) { m_unloaded = std::move(unloaded); }

private:
    Canvas *m_canvas;
    std::map<int, FieldBox *> m_boxes; // owned by the canvas as its children
    std::function<void(int)> m_unloaded;
};

// The boxes' drawn sizes for CalcFieldTwips.
class PicBoxSizes : public model::FieldBoxSizes {
public:
    explicit PicBoxSizes(const FieldBoxArray &boxes) : m_boxes(boxes) {}
    float boxWidth(int index) const override;
    float boxHeight(int index) const override;

private:
    const FieldBoxArray &m_boxes;
};

} // namespace designer
