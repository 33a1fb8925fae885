"""Edge work as a user gets it: draw, number, mark the edges, bill, and read the routing rows of the order."""
import contextlib
import math
import sqlite3
import unittest

import ezdxf

from program import ProgramTest

NUMBER = ["LabelSet CodePrefix=A CodeIndex=1 SortMode=0", "AILabel", "ALL", "@enter", "@enter", "SAVE"]
BILL = ["EXCEL PrdCode=SC001", "ALL", "@enter"]


class EdgeWork(ProgramTest):
    def setUp(self):
        super().setUp()
        self.path = self.folder / "wall.dxf"
        self.drawing = ezdxf.new("R2010", setup=["linetypes"])
        self.drawing.layers.add("磨边", linetype="DASHED")

    def add_lines(self, points, **attributes):
        for start, end in zip(points, points[1:]):
            self.drawing.modelspace().add_line(start, end, dxfattribs=attributes)

    def number(self):
        self.drawing.saveas(self.path)
        self.run_script(NUMBER, self.path)
        self.drawing = ezdxf.readfile(self.path)

    def billed(self, query):
        """The rows of the query over the order that a bill of the whole drawing stores."""
        self.drawing.saveas(self.path)
        self.run_script(BILL, self.path)
        with contextlib.closing(sqlite3.connect(self.folder / "data" / "orders.db")) as orders:
            joined = " FROM CADRouting r JOIN ProductPrdDetail d USING (PrdCode, CADItemID)"
            return orders.execute(query + joined).fetchall()

    def routing(self):
        """Millimetres by product and procedure."""
        rows = self.billed("SELECT d.PartNO, r.ItemNM, r.Qty")
        return {(code, procedure): round(metres * 1000) for code, procedure, metres in rows}

    def rows(self):
        """For each routing row of the order: the row's pieces, and the millimetres worked on each."""
        return sorted((number, round(metres * 1000)) for number, metres in self.billed("SELECT d.Number, r.Qty"))

    def test_a_layers_linetype_counts_whether_drawn_before_or_after_numbering(self):
        # A running bond: the joints of one course divide the edges of the other.
        self.add_lines([(0, 0), (1200, 0), (1200, 600), (0, 600), (0, 0)])
        for joint in [(0, 300), (1200, 300)], [(600, 0), (600, 300)], [(250, 300), (250, 600)]:
            self.add_lines(joint)
        self.add_lines([(0, 280), (1200, 280)], layer="磨边")
        self.number()
        self.add_lines([(0, 320), (1200, 320)], layer="磨边")
        self.add_lines([(1180, 0), (1180, 300)], linetype="CENTER")
        self.add_lines([(0, 5000), (1200, 5000)], layer="磨边")
        self.assertEqual(self.routing(), {("A1", "磨光边"): 600, ("A2", "磨光边"): 600, ("A2", "倒角"): 300,
                                          ("A3", "磨光边"): 250, ("A4", "磨光边"): 950})

    def test_an_arched_edge_counts_with_the_length_of_the_stone(self):
        space = self.drawing.modelspace()
        self.add_lines([(0, 600), (0, 0), (1000, 0), (1000, 600)])
        space.add_arc((500, 600), 500, 0, 90)
        space.add_arc((500, 600), 500, 90, 180)
        self.number()
        space = self.drawing.modelspace()
        space.add_arc((-500, 600), 480, 0, 180, dxfattribs={"linetype": "DASHED", "extrusion": (0, 0, -1)})
        space.add_lwpolyline([(20, 20, 0), (980, 20, 0), (980, 600, 1), (20, 600, 0)], format="xyb", close=True,
                             dxfattribs={"linetype": "CENTER"})
        arch = 500 * math.pi
        # Each upright side counts as the height of the whole piece.
        self.assertEqual(self.routing(), {("A1", "磨光边"): round(arch), ("A1", "倒角"): round(arch + 1000 + 2 * 1100)})

    def test_equal_stones_are_billed_apart_when_their_edges_are_worked_to_different_lengths(self):
        space = self.drawing.modelspace()
        for left in 0, 2000, 4000:
            self.add_lines([(left, 0), (left + 800, 0), (left + 600, 400), (left, 400), (left, 0)])
        for left in 6000, 8000:
            self.add_lines([(left, 600), (left, 0), (left + 1000, 0), (left + 1000, 600)])
            space.add_arc((left + 500, 600), 500, 0, 180)
        self.number()
        # The whole slanted edge of two trapezoids and 247 of the third's; all of one arch and a third of the other.
        slant = (-200 / math.hypot(200, 400), 400 / math.hypot(200, 400))
        inside = 20 / slant[1]
        for left in 0, 2000:
            self.add_lines([(left + 800 - inside, 0), (left + 600 - inside, 400)], layer="磨边")
        start = (4800 - inside - 50, 100)
        self.add_lines([start, (start[0] + 247 * slant[0], start[1] + 247 * slant[1])], layer="磨边")
        space = self.drawing.modelspace()
        space.add_arc((6500, 600), 480, 0, 180, dxfattribs={"layer": "磨边"})
        space.add_arc((8500, 600), 480, 60, 120, dxfattribs={"layer": "磨边"})
        self.assertEqual(self.rows(), [(1, 247), (1, round(480 * math.pi / 3)), (1, round(500 * math.pi)),
                                       (2, round(math.hypot(200, 400)))])


if __name__ == "__main__":
    unittest.main()
