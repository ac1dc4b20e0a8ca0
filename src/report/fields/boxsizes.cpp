#include "report/fields/boxsizes.h"

namespace report {

namespace {

// The box of one field, sized by its Length.
class LengthBox : public model::FieldBoxSizes {
public:
    explicit LengthBox(const model::clssFields &field) : m_field(field) {}
    float boxWidth(int) const override { return m_field.Length; }
    float boxHeight(int) const override { return 1; }

private:
    const model::clssFields &m_field;
};

} // namespace

void calcAllFieldTwips(model::collFields &fields, const model::FieldBoxSizes *boxes)
{
    for (model::clssFields &field : fields) {
        if (boxes)
            model::CalcFieldTwips(field, *boxes);
        else
            model::CalcFieldTwips(field, LengthBox(field));
    }
}

} // namespace report
