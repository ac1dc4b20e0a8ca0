#include "report/boxsizes.h"

namespace report {

namespace {

// The box of one field, sized by its Length.
class LengthBox : public core::FieldBoxSizes {
public:
    explicit LengthBox(const core::clssFields &field) : m_field(field) {}
    float boxWidth(int) const override { return m_field.Length; }
    float boxHeight(int) const override { return 1; }

private:
    const core::clssFields &m_field;
};

} // namespace

void calcAllFieldTwips(core::collFields &fields, const core::FieldBoxSizes *boxes)
{
    for (core::clssFields &field : fields) {
        if (boxes)
            core::CalcFieldTwips(field, *boxes);
        else
            core::CalcFieldTwips(field, LengthBox(field));
    }
}

} // namespace report
