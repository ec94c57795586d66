import { alpha, createTheme } from '@mui/material/styles';

export const PRIMARY = '#0278BB';
export const PRIMARY_LIGHT = 'rgba(25,118,210,0.08)';
export const PAGE_BACKGROUND = '#F5F5F5';
export const HEADER_GRADIENT = 'linear-gradient(135deg, #667eea 0%, #764ba2 100%)';
export const FONT_FAMILY = [
  '-apple-system',
  'BlinkMacSystemFont',
  '"Segoe UI"',
  'Roboto',
  '"Helvetica Neue"',
  'Arial',
  'sans-serif',
  '"Apple Color Emoji"',
  '"Segoe UI Emoji"',
  '"Segoe UI Symbol"',
].join(',');

export const theme = createTheme({
  palette: {
    primary: { main: PRIMARY, light: PRIMARY_LIGHT },
    background: { default: PAGE_BACKGROUND },
  },
  typography: { fontFamily: FONT_FAMILY },
  components: {
    MuiTableHead: {
      styleOverrides: {
        root: {
          backgroundColor: PRIMARY,
          '& .MuiTableCell-head': { color: '#fff', fontWeight: 600, backgroundColor: PRIMARY },
        },
      },
    },
    MuiTableBody: {
      styleOverrides: {
        root: {
          '& > .MuiTableRow-root:nth-of-type(even)': { backgroundColor: alpha(PRIMARY, 0.04) },
        },
      },
    },
  },
});
