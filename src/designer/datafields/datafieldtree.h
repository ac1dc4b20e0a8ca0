#pragma once
// The field tree of the data-field dialog as plain data: one group per
// catalogue table, one leaf per catalogue row and the group of special
// fields, with keys unique over the whole tree as the tree view keeps them.
#include <QString>
#include <cstdint>
#include <vector>

namespace db {
class Database;
}

namespace designer {

enum class TreeImage { Group, Leaf }; // a group shows "Close", expanded "Open"

struct FieldTreeNode {
    QString key;
    QString text;
    QString parentKey; // empty: a top-level node
    TreeImage image = TreeImage::Leaf;
};

class FieldTree {
public:
    // Refused (false, nothing added) when the key is taken or the parent is
    // not in the tree: the tree view's own rules, whose failures the dialog
    // passes over.
    bool add(const FieldTreeNode &node);

    const std::vector<FieldTreeNode> &nodes() const { return m_nodes; }
    const FieldTreeNode *find(const QString &key) const;
    bool hasChildren(const QString &key) const;

private:
    std::vector<FieldTreeNode> m_nodes;
};

// The special fields of the "Date/Time/Page" group.
struct SpecialField {
    std::int16_t code;
    QString text;
    std::int16_t length;
    QString mask;
};

const std::vector<SpecialField> &specialFields();
// The Length and Mask a special code gives; a code past the table gets 0 and "".
SpecialField specialFieldFor(int code);

inline const QString SpecialGroupKey = QStringLiteral("Date/Time/Page");

// "C" and the leading number of the ID's text, written without blanks.
QString leafKeyForId(const QString &idText);
// The field code a leaf key stands for: the leading number after the first
// character, rounded halves to even; 0 when that is no Integer of 1 or more
// (the dialog then does nothing).
std::int16_t fieldCodeOfKey(const QString &key);

// One row of the catalogue as the tree reads it.
struct CatalogueTreeRow {
    QString id; // the text of "ID"
    QString text;
    QString table;
};

// Rows of "Report - Index" ordered by table and text; raises the database's
// error when the table cannot be read.
std::vector<CatalogueTreeRow> readCatalogueTreeRows(db::Database &database);

// The whole tree: a group per run of rows with the same table, each row's
// leaf, then the special group and its leaves.
FieldTree buildFieldTree(const std::vector<CatalogueTreeRow> &rows);

// What a catalogue row gives a new field.
struct CatalogueFieldValues {
    QString text; // trimmed
    std::int16_t length = 0;
    QString mask; // as stored
};

// The row of that code; false when there is none. Raises the database's error.
bool readCatalogueField(db::Database &database, int code, CatalogueFieldValues &values);

} // namespace designer
