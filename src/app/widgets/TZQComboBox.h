// The drop-down combo box whose pick list grows with what the user types and can be edited
// as a whole.
#pragma once

#include "app/widgets/IFieldDialogs.h"

#include <QComboBox>

#include <cstdint>

class QAction;
class QMenu;

namespace laytime {

/// Where a text that no item holds goes when the field is left.
enum class TZQcbxInsertMode : std::uint8_t { zqimNever, zqimTopOfList, zqimEndOfList, zqimSorted };

/// An editable combo box with its own popup menu (Undo, Cut, Copy, Paste, Delete, Select All,
/// Edit list).
///
/// - AutoMatch completes typed text from the items: an item equal to the text (ignoring case)
///   first, else the first item starting with it; the completed rest is selected so that
///   typing goes on over it. Deleting back along the text completed last does not complete
///   again.
/// - AutoInsertNew decides what leaving the field does: with any mode but zqimNever the item
///   equal to the text (ignoring case) becomes current and takes the text's spelling, and a new
///   text is inserted at the top, at the end or in order.
/// - Edit list (Ctrl+E or the menu, with AllowEditList) opens the list editor on the items.
class TZQComboBox : public QComboBox {
  Q_OBJECT
  Q_PROPERTY(bool AutoMatch READ AutoMatch WRITE SetAutoMatch)
  Q_PROPERTY(bool AllowEditList READ AllowEditList WRITE SetAllowEditList)

public:
  explicit TZQComboBox(QWidget* parent = nullptr);

  bool AutoMatch() const { return FAutoMatch; }
  void SetAutoMatch(bool value) { FAutoMatch = value; }
  bool AllowEditList() const { return FAllowEditList; }
  void SetAllowEditList(bool value) { FAllowEditList = value; }
  TZQcbxInsertMode AutoInsertNew() const { return FAutoInsertNew; }
  void SetAutoInsertNew(TZQcbxInsertMode mode) { FAutoInsertNew = mode; }
  /// The case of letters typed into the field and into its list editor.
  TZQCharCase CharCase() const { return FCharCase; }
  void SetCharCase(TZQCharCase charCase) { FCharCase = charCase; }
  /// Characters the text may hold; 0 for no limit. Edited lists are cut to it.
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int length);

  /// Whether the text changed since the field was last left.
  bool IsModified() const { return FModified; }

  QStringList Items() const;
  /// Replaces the items, keeping the text and choosing the item equal to it.
  void SetItems(const QStringList& items);

  /// The dialogs of Edit list; without any the Qt list editor is shown. Not owned.
  void SetFieldDialogs(IFieldDialogs* dialogs) { FDialogs = dialogs; }

  /// What leaving the field does to text and list (nothing but clearing the modified state
  /// under zqimNever).
  void Commit();
  /// Commits, then lets the user edit the items in the list editor.
  void EditList();

  /// The popup menu of the text; its items are updated when it opens.
  QMenu* PopupMenu() const { return FMenu; }

signals:
  /// The field was entered, before the list is sorted or the text held.
  void fieldEntered();
  /// The field was left, after the commit.
  void fieldLeft();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void CreatePopupMenu();
  void UpdatePopupMenu();
  void EnterField();
  void TextEdited(const QString& text);
  int MatchingItem(const QString& text) const;
  int ItemEqualTo(const QString& text) const;
  int InsertNew(const QString& text);
  int SortedPosition(const QString& text) const;
  void SortItems();
  void ReplaceItems(const QStringList& items);
  void HoldText();

  QMenu* FMenu = nullptr;
  QAction* FmItmUndo = nullptr;
  QAction* FmItmCut = nullptr;
  QAction* FmItmCopy = nullptr;
  QAction* FmItmPaste = nullptr;
  QAction* FmItmDelete = nullptr;
  QAction* FmItmSelectAll = nullptr;
  QAction* FmItmEditList = nullptr;
  IFieldDialogs* FDialogs = nullptr;
  bool FAutoMatch = false;
  bool FModified = false;
  bool FAllowEditList = false;
  bool FInField = false;
  TZQcbxInsertMode FAutoInsertNew = TZQcbxInsertMode::zqimNever;
  TZQCharCase FCharCase = TZQCharCase::Normal;
  int FMaxLength = 0;
  /// The text as AutoMatch left it, to tell deleting from typing.
  QString FHoldTextStr;
  int FHoldTextLen = 0;
};

} // namespace laytime
